// Reserves the name of a root script of the page; nothing is built here yet. To come: "Nasıl çalışır?" help boxes shown on every screen.
