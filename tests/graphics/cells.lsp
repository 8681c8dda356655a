; draw-cells on shared structure: two lists sharing a tail (one box, three
; arrows into it, its count 3), a nested list with a dotted end, atoms and a
; long string cut short, NIL as strokes, the count of a temporary as 0.
(defun list (&rest l) l)  ; drawn without the library
(setq tail (list 'c 'd))
(setq x (cons (list 'a 1 "a string") (cons 'b tail)))
(setq y (cons 'z tail))
(graphopen)
(draw-cells (list 'x y '(1 (2 . 3)) x))
