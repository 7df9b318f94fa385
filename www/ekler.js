// Class list store, guidance record log, sociometry, risk map and the package filter.
