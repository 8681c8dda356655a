; draw-cells on a symbol: its box holds its value and its property list, its
; name and count above it; the print name's entry shows the constant pname
; with a star, as constants are never freed; the symbol inside its own value
; is an arrow back to its box.
(defun list (&rest l) l)  ; drawn without the library
(setq x (list 'x 2))
(put 'x 'colour 'red)
(graphopen)
(draw-cells 'x)
