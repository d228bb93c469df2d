// replaced as the runner lands
