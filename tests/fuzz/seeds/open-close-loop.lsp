(dotimes (i 200) (close (open "scratch")))
(dotimes (i 200) (close (open "/dev/null")))
