; Naive recursive fib, repeated: calls, fixnum arithmetic, binding.
(setq bench-scale (getenv "BENCH_SCALE"))
(setq bench-scale (cond (bench-scale (string-to-number bench-scale)) (t 1)))
(defun fib (n) (cond ((< n 2) n) (t (+ (fib (- n 1)) (fib (- n 2))))))
(setq bench-i (* 10 bench-scale))
(do-while (> bench-i 0) (fib 20) (setq bench-i (- bench-i 1)))
