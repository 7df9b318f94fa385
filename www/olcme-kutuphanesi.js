// Measurement library: offline store and search of classroom assessment guide books.
