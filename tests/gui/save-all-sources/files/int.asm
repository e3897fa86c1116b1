; kept: not written by the save
