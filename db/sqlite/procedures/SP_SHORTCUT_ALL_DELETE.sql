-- Clears the quick-sale sections, keys and sub keys before the head office's are written again.
DELETE FROM TBL_SHORTCUT_REYON;
