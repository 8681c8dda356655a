(move *eof* 1.5)
