;cells 11
(defun r3 (a b c d e f g h) (r3 a b c d e f g h))
(r3 1 2 3 4 5 6 7 8)
