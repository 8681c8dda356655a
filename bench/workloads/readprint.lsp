; Read every form of a 1 MB data file and print it back to /dev/null.
(setq bench-in (open "bench/data/readprint.dat" :direction :input))
(setq bench-out (open "/dev/null" :direction :output))
(setq bench-x (read bench-in))
(do-while (null (eq bench-x *eof*)) (prin1 bench-x bench-out) (setq bench-x (read bench-in)))
(close bench-in)
(close bench-out)
