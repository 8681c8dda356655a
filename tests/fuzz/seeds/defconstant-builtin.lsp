(defconstant / 1)
(list / (quote /) (quote /))
(defconstant car 2)
(setq x (list (quote car) (quote car)))
