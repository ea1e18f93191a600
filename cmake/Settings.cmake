# What a distributor sets. Each can be overridden at run time by an environment variable of the same name.
set(ORV_APP_ID "local.orv.Orv" CACHE STRING "Application id: names the desktop entry and the keyring service")
set(ORV_API_HOST "" CACHE STRING "Base address of the API host")
set(ORV_UPLOAD_HOST "" CACHE STRING "Base address of the upload host")
set(ORV_SERVICE_TOKEN "" CACHE STRING "Token that identifies the application to the service")
set(ORV_SITE_URL "" CACHE STRING "The product's web site")
set(ORV_COMMUNITY_URL "" CACHE STRING "The community page")
set(ORV_CONTACT_URL "" CACHE STRING "The maker's contact page")
set(ORV_MAKER_NAME "" CACHE STRING "The maker's name")
set(ORV_UPDATE_FEED "" CACHE STRING "Address of the update feed")
set(ORV_UPDATE_PUBLIC_KEY "" CACHE STRING "Ed25519 public key that signs the update feed, in Base64")

# Fixed at build time.
set(ORV_BUILD "1" CACHE STRING "Build number, shown in the About dialog")
