// Reserves the name of a root script of the page; nothing is built here yet. To come: Goal pool of the individual education plans (BEP/ZEP).
