// Plan tool screens and the step-by-step tool screen; registers the plan tools in the catalogue.
