(setq s 'foo)
(progn (put s 'pname (list s)) 1)
(car s)
