Netflix	Streaming	Browser	Credit Card	$15.49	Monthly	11/18/2026	12/18/2026	No
Spotify Premium	Streaming	Apple	Apple	$11.99	Monthly	11/27/2026	12/27/2026	No
Disney+ Annual	Streaming	Disney+	Paypal	$139.99	Annually	02/03/2026	02/03/2027	No
Microsoft 365 Family	Software Service	Microsoft	Credit Card	$129.99	Annually	06/12/2026	06/12/2027	No
Adobe Lightroom	Software Service	Browser	Paypal	$11.99	Monthly	11/21/2026	12/21/2026	No
Electricity	Bill	Browser	Bank Account	$84.20	Monthly	11/28/2026	12/28/2026	Yes
Water and Sewer	Bill	Browser	Bank Account	$46.75	Monthly	11/09/2026	01/09/2027	Yes
Home Internet	Bill	Browser	Bank Account	$65.00	Monthly	11/15/2026	12/15/2026	No
Amazon Prime	Shopping	Amazon	Credit Card	$139.00	Annually	01/22/2026	01/22/2027	No
Google One 2 TB	Application Service	Google	Google	$9.99	Monthly	11/30/2026	12/30/2026	No
YouTube TV	Streaming	Youtube TV	Google	$82.99	Monthly	11/25/2026	12/25/2026	No
Car Insurance	Bill	Browser	Credit Card	$612.40	Annually	03/01/2026	03/01/2027	Yes
Antivirus Renewal	Updates Service	Browser	Paypal	$39.99	Annually	12/20/2025	12/20/2026	No
Gym Membership	Bill	Browser	Debit Card	$12.50	Weekly	12/09/2026	12/16/2026	No
Renters Insurance	Bill	Browser	Bank Transfer	$45.00	Quarterly	10/05/2026	01/05/2027	No
Phone Bill	Bill	Browser	Bank Transfer	$35.00	Monthly	11/10/2026	12/10/2026	Yes
