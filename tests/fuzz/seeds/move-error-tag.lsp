(move error-tag 5)
