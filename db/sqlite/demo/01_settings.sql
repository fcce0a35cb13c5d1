-- Settings held in the database: one till, no head-office automation, movement files of this
-- till only.
INSERT INTO TBL_SETTINGS (NAME, VALUE) VALUES
    ('ZENTORIAKASA', '0'),
    ('ZENTORIAKASAFIS', '0'),
    ('ZENTORIAPOSFATURA', '0'),
    ('HIZLISATISCARIKODU', '0'),
    ('MASAACARIITIP', ''),
    ('OTOMATIKKOD', '0'),
    ('OTOMATIKUPDATE', '0'),
    ('MERKEZTRANSFERGUN', '7'),
    ('MERKEZTRANSFERTARIH', '0'),
    ('STOKAKTIFSUBE', '0'),
    ('IKINCIFIYATOZELKODNO', '0');
