; Build a 10000-element list with do-while, reverse it with a reverse written
; in Lisp, take its length, drop it; repeated.
(setq bench-scale (getenv "BENCH_SCALE"))
(setq bench-scale (cond (bench-scale (string-to-number bench-scale)) (t 1)))
(defun rev (bench-l)
  (setq bench-r nil)
  (do-while bench-l (setq bench-r (cons (car bench-l) bench-r)) (setq bench-l (cdr bench-l)))
  bench-r)
(defun build (bench-n)
  (setq bench-acc nil)
  (do-while (> bench-n 0) (setq bench-acc (cons bench-n bench-acc)) (setq bench-n (- bench-n 1)))
  bench-acc)
(setq bench-i (* 20 bench-scale))
(do-while (> bench-i 0) (length (rev (build 10000))) (setq bench-i (- bench-i 1)))
