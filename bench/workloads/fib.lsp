; Naive recursive fib, repeated: calls, fixnum arithmetic, binding.
(defun fib (n) (cond ((< n 2) n) (t (+ (fib (- n 1)) (fib (- n 2))))))
(setq bench-i 0)
(do-while (< bench-i 10) (fib 20) (setq bench-i (+ bench-i 1)))
