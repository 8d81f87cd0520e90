Süddeutsche Zeitung	Nachrichten	Browser	Lastschrift	€34,90	Monthly	01/31/2024	02/29/2024	No
日本経済新聞 電子版	ニュース	App Store	クレジットカード	¥4277	Monthly	11/30/2024	12/31/2024	No
Café «Œuvre» – Bücherclub	Bücher	Browser	PayPal	£12.50	Quarterly	11/30/2024	02/28/2025	No
Ελληνικό Ραδιόφωνο	Radio	Android	Κάρτα	€5.00	Weekly	02/22/2024	02/29/2024	No
Mitgliedschaft Försterverein	Verein	-Choose-	Überweisung	€60.00	Annually	02/29/2024	02/28/2025	Yes
Смешарики Плюс	Streaming	Browser	Карта	₽299.00	Every 2 Weeks	12/18/2024	01/01/2025	No
Tägliche Zeitung	Nachrichten	Browser	Lastschrift	€0,99	Daily	02/28/2024	02/29/2024	No
Medikamente 薬	Gesundheit		Karte	€13,00	Every 28 Days	01/04/2024	02/01/2024	No
Wasserzähler	Rechnung		Überweisung	€45.00	every  2 months	12/31/2023	02/29/2024	No
Führerschein	Amt		Bar	€25.00	Every 2 Years	02/28/2022	02/29/2024	No
Putzhilfe	Haushalt		Bar	€60.00	EVERY 3 WEEKS	12/29/2023	01/19/2024	No
Kalender	Druck		Karte	€9.00	Every 1 Day		12/30/2024	No
Grundsteuer	Amt		Überweisung	€300.00	Every 10 Years		06/30/2020	No
Nie	Test			€1.00	Every 0 Days		01/01/2024	No
