; The twelve fill styles on one sheet: a star, a hexagon and a triangle in
; each, every cell labelled with its pattern number.  Press q to end.
(load "examples/common.lsp")

; A shape given in units of a 1000 x 1000 cell, moved to the cell at (x, y).
(defun moved (points x y)
  (cond (points (cons (cons (+ x (car (car points))) (+ y (cdr (car points))))
                      (moved (cdr points) x y)))))

(setq star '((500 . 950) (610 . 620) (950 . 620) (680 . 410) (780 . 80)
             (500 . 280) (220 . 80) (320 . 410) (50 . 620) (390 . 620)))
(setq hexagon '((250 . 100) (750 . 100) (950 . 500) (750 . 900) (250 . 900) (50 . 500)))
(setq triangle '((100 . 100) (900 . 100) (500 . 900)))
(setq shapes (list star hexagon triangle))

(defun cell (n)
  (setq x (+ 200 (* 1550 (rem n 4))))
  (setq y (- 3300 (* 1500 (floor (/ n 4)))))
  (fillstyle n (+ 1 (rem n 6)))
  (colour 15)
  (fillarea (moved (nth (rem n 3) shapes) x y))
  (colour 7)
  (textxy x (- y 50) (itoa n)))

(graphopen)
(setq n 0)
(do-while (< n 12) (cell n) (setq n (+ n 1)))
(colour 15)
(textxy 200 4750 "fill styles 0-11   q: quit")
(cond ((not (saved)) (wait-for-quit) (graphclose)))
