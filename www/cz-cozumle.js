// Reserves the name of a root script of the page; nothing is built here yet. To come: Reading class lists from e-Okul exports and sibling-program class files.
