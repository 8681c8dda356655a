(defun dupg () ((lambda (g) (cons g g)) (gensym)))
(progn ((lambda (&rest r) 1) (dupg)) 1)
