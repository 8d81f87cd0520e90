Netflix	Streaming	Browser	Credit Card	$15.49	Monthly	11/18/2024	12/18/2024	No	note=Family plan\nshared with Jo \\ Sam	url=https://www.netflix.com/account?a=1,b;c	ends=06/30/2027	notice=2 weeks	remind=7,3,0	paid=11/18/2024 $15.49	paid=10/18/2024 $15.49	price=01/01/2024 $13.99	price=06/01/2024 $15.49
Zürcher Zeitung	News	Web	Card	€34,90	Annually	01/31/2024	01/31/2025	Yes	colour=blue	note=erste	note=zweite	ends=02/30/2027	ends=12/31/2026	remind=OFF	notice=1 Week	paid=01/31/2024 €34,90	paid=02/29/2024 €1.234,56	x=y=z
Gym	Fitness			$30.00	Monthly		03/12/2024	No	note=C:\x \r\n\t\\ end\	url=
Water	Bill	City	Debit Card	$46.75	Monthly	03/09/2024	04/09/2024	Yes
Library	Bill
Rent	Bill	Bank	Card	$900.00	Monthly		01/01/2025	Yes	notice=0 days	remind=7,,3	paid=13/01/2024 $1	price=01/01/2024	ends=1/5/2027	notice=999 MONTHS	price=12/31/9999 -$0.01
日本語の雑誌	Magazine	App	Card	¥980	Monthly	12/01/2024	01/01/2025	No	note=冊子あり	remind=0	paid=12/01/2024 ¥980	
