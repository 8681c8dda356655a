(defun g7 () (move (symbol-value 'g7) '(lambda () 9)) 8)
(g7)
