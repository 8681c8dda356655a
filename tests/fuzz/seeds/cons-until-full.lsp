(do-while t (setq big (cons 1 big)))
(hash big)
