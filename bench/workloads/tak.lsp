; Takeuchi's function, repeated: deep calls with three parameters.
(setq bench-scale (getenv "BENCH_SCALE"))
(setq bench-scale (cond (bench-scale (string-to-number bench-scale)) (t 1)))
(defun tak (x y z)
  (cond ((< y x) (tak (tak (- x 1) y z) (tak (- y 1) z x) (tak (- z 1) x y)))
        (t z)))
(setq bench-i (* 10 bench-scale))
(do-while (> bench-i 0) (tak 18 12 6) (setq bench-i (- bench-i 1)))
