; Pictures of cells: draw-cells shows each pair as a box of two fields and
; each atom as a box with its text, every cell once, with its reference
; count above it.  Two lists share a tail here, so that tail's first pair
; has three references: the symbol tail, the b pair and the z pair.  Press
; q to end.
(load "examples/common.lsp")

(setq tail (list 'c 'd))
(setq x (cons (list 'a 1 "text") (cons 'b tail)))
(setq y (cons 'z tail))

(graphopen)
(draw-cells (list x y))
(colour 15)
(textxy 200 600 "(setq tail (list 'c 'd))")
(textxy 200 420 "(setq x (cons (list 'a 1 \"text\") (cons 'b tail)))")
(textxy 200 240 "(setq y (cons 'z tail))   (draw-cells (list x y))   q: quit")
(cond ((not (saved)) (wait-for-quit) (graphclose)))
