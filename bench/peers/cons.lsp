(define (rev l) (let (r '()) (while l (push (first l) r) (setq l (rest l))) r))
(define (build n) (let (a '()) (while (> n 0) (push n a) (dec n)) a))
(dotimes (i 20) (length (rev (build 10000))))
(exit)
