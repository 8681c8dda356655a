(defun r (l) (r (cons 1 l)))
(r nil)
1
