;cells 2000
(setq l nil)
(do-while t (setq l (cons 1 l)))
(list 1 2 3)
