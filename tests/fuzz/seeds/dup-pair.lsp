(defun dup (x) (cons x x))
(progn (dup (list 1 2 3)) 1)
(progn (dup (list 1 2 3)) 1)
((lambda (x) (cons x x)) (list 1 2 3))
