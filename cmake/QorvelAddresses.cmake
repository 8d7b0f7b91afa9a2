# The servers and addresses the program talks to. Each is a build setting; at run time an environment
# variable of the same name overrides it (end-to-end tests point the program at servers on 127.0.0.1).
set(QORVEL_UPDATE_URL "https://updates.qorvel.example/kelp/base.txt" CACHE STRING "Version file of the update check")
set(QORVEL_WEB_URL "https://www.qorvel.example" CACHE STRING "Web server of the scripts (/Tavrin/...)")
set(QORVEL_SITE_URL "https://www.qorvel.example" CACHE STRING "The product's web site")
set(QORVEL_SITE2_URL "https://qorvel.example" CACHE STRING "The second web site")
set(QORVEL_SMTP_URL "smtp://mail.qorvel.example:587" CACHE STRING "Mail server for messages to the author, as libcurl takes it")
set(QORVEL_AUTHOR_EMAIL "author@qorvel.example" CACHE STRING "The author's e-mail address")
