(setq x 'global)
(defun f (x) (car 5))
(f 1)
x
