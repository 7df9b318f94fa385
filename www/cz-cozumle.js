// Reading class lists from e-Okul exports and sibling-program class files.
