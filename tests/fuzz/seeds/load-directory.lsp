(load ".")
(close (open ".."))
