-- Removes this till's live copy of its open receipt (its lines go with it). The till is the
-- connection's SESSION_CONTEXT('KASANO').
DELETE FROM TBL_POS_BEKLETME_MAIN WHERE KASANO = SESSION_CONTEXT('KASANO');
