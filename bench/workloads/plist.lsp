; put/get of two properties on 100 symbols, repeated.
(setq bench-syms nil)
(setq bench-k 0)
(do-while (< bench-k 100) (setq bench-syms (cons (gensym) bench-syms)) (setq bench-k (+ bench-k 1)))
(defun touch (bench-l bench-v)
  (do-while bench-l
    (put (car bench-l) 'colour bench-v)
    (put (car bench-l) 'size bench-v)
    (get (car bench-l) 'colour)
    (get (car bench-l) 'size)
    (setq bench-l (cdr bench-l))))
(setq bench-i 0)
(do-while (< bench-i 2000) (touch bench-syms bench-i) (setq bench-i (+ bench-i 1)))
