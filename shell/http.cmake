# http (target_sources(vardelo_shell ...))
