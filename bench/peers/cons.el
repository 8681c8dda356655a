(defun rev (l) (let ((r nil)) (while l (setq r (cons (car l) r)) (setq l (cdr l))) r))
(defun build (n) (let ((a nil)) (while (> n 0) (setq a (cons n a)) (setq n (- n 1))) a))
(dotimes (i 20) (length (rev (build 10000))))
