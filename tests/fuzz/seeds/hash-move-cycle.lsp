(hash (move 'a '(a . b)))
