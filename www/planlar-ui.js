// Reserves the name of a root script of the page; nothing is built here yet. To come: Plan tool screens and the step-by-step tool screen; registers the plan tools in the catalogue.
