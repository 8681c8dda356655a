(setq c (move 'a '(1 . a)))
(length c)
(equal c c)
(member 1 c)
