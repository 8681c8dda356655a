(define (fib n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2)))))
(define (rep k) (if (> k 0) (begin (fib 20) (rep (- k 1)))))
(rep 10)
