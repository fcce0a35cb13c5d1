-- The business as its printed documents name it: receipts, invoices and bills read these.
INSERT INTO TBL_SETTINGS (NAME, VALUE) VALUES
    ('ISLETMEADI', 'ZENTORIA LOKANTASI'),
    ('ISLETMEADRESI', 'Caferağa Mah. Moda Cad. No:45 Kadıköy / İSTANBUL'),
    ('ISLETMETELEFON', '0216 555 01 23'),
    ('ISLETMEVERGIDAIRESI', 'KADIKÖY'),
    ('ISLETMEVERGINO', '9876543210');
