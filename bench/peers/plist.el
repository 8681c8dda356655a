(setq syms nil)
(dotimes (k 100) (setq syms (cons (make-symbol "s") syms)))
(defun touch (l v) (while l (put (car l) 'colour v) (put (car l) 'size v) (get (car l) 'colour) (get (car l) 'size) (setq l (cdr l))))
(dotimes (i 2000) (touch syms i))
