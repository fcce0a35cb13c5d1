-- Program users: '001' is the user of the demo till, '002' a manager allowed to edit customers.
INSERT INTO TBL_USER_MAIN (ID, USERCODE, PASSWORD, DESCRIPTION, ADMIN) VALUES
    (1, '001', '9999', 'Sistem Yöneticisi', 1),
    (2, '002', '5555', 'Şube Müdürü', 0);

INSERT INTO TBL_USER_SETTINGS_PERMISSION (USERID, SETTINGSID, VALUE) VALUES
    (2, 1, '1');

-- Cashiers, all offline. Passwords: administrator 1234, waiter 1111, cashier 2222.
INSERT INTO TBL_KASIYER_MAIN
    (ID, KASIYERNO, KASIYERADI, KASIYERSIFRESI, YETKI, INDIRIMORANI, INDIRIMTUTARI, AKTIF,
     ONLINE, TERMINAL, CREATEDATE, CREATEUSERID)
VALUES
    (1, '1', 'Kemal Aksoy', '1234', 'A', 100, 0, 1, 0, '', '2025-01-02 09:00:00.000', 1),
    (2, '2', 'Zeynep Şen', '1111', 'R', 0, 0, 1, 0, '', '2025-01-02 09:00:00.000', 1),
    (3, '3', 'Burak Güler', '2222', 'X', 10, 50, 1, 0, '', '2025-01-02 09:00:00.000', 1);

-- Permission type 'R' (waiters): take, print and move orders at the tables: merge bills, move
-- a bill to another table and items to another bill.
UPDATE TBL_ADISYON_YETKI_TIP SET AKTIF = 1
 WHERE TIP = 'R'
   AND YETKIKODU IN ('ADSADD', 'ADSPLS', 'ADSYAZ', 'HESYAZ', 'MFKYAZ', 'MSAKPT', 'MIKART',
                     'SRVETM', 'RZVSYN', 'MSTSEC', 'ADSTRN', 'MSADEG', 'URNTRN');

-- Permission type 'X' (cashiers): the waiters' rights plus payments, voids, discounts and the
-- X report. Closing the day, reopening bills and leaving the program stay with the administrator.
UPDATE TBL_ADISYON_YETKI_TIP SET AKTIF = 1
 WHERE TIP = 'X'
   AND YETKIKODU IN ('ADSADD', 'ADSPLS', 'ADSYAZ', 'HESYAZ', 'MFKYAZ', 'MSAKPT', 'MIKART',
                     'SRVETM', 'RZVSYN', 'MSTSEC', 'HSPALM', 'PRCHSP', 'ADSTRN', 'MSADEG',
                     'URNTRN', 'ADSIPT', 'CKMCAC', 'KGIRIS', 'KCIKIS', 'XRAPOR', 'UIKRAM',
                     'URNIPT', 'URNIND', 'ARAIND', 'FYTSAT', 'TTRSAT', 'IADSAT', 'BLGIPT',
                     'YVRLMA', 'DASBRD', 'ADSRPR', 'SATADT');
