(define (rev l r) (if (null? l) r (rev (cdr l) (cons (car l) r))))
(define (build n a) (if (> n 0) (build (- n 1) (cons n a)) a))
(define (rep k) (if (> k 0) (begin (length (rev (build 10000 '()) '())) (rep (- k 1)))))
(rep 20)
