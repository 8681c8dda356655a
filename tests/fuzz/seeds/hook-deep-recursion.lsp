(extensions 0)
(defun grow (l) (grow (cons 1 l)))
(grow nil)
