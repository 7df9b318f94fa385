// "Nasıl çalışır?" help boxes shown on every screen.
