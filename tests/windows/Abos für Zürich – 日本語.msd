Süddeutsche Zeitung	Nachrichten	Browser	Lastschrift	€34,90	Monthly	01/31/2024	02/29/2024	No
日本経済新聞 電子版	ニュース	App Store	クレジットカード	¥4277	Monthly	11/30/2024	12/31/2024	No
Café «Œuvre» – Bücherclub	Bücher	Browser	PayPal	£12.50	Quarterly	11/30/2024	02/28/2025	No
Ελληνικό Ραδιόφωνο	Radio	Android	Κάρτα	€5.00	Weekly	02/22/2024	02/29/2024	No
Mitgliedschaft Försterverein	Verein	-Choose-	Überweisung	€60.00	Annually	02/29/2024	02/28/2025	Yes
Смешарики Плюс	Streaming	Browser	Карта	₽299.00	Every 2 Weeks	12/18/2024	01/01/2025	No
