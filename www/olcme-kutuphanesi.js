// Reserves the name of a root script of the page; nothing is built here yet. To come: Measurement library: offline store and search of classroom assessment guide books.
